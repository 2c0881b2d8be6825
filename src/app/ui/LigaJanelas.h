#pragma once

class TFrmPrincipalPB2013;

/// Liga cada item do menu e cada botão da barra lateral da janela principal à janela que ele abre (as
/// janelas dos módulos de exportação, relacionamentos, cadastros e anexos). O programa a chama ao
/// criar a janela principal; os testes, para abrir as janelas pelo menu como o usuário.
void LigaJanelas(TFrmPrincipalPB2013& janela);
