#pragma once

class Dataset;
class QString;
class QWidget;

/// "Imprimir Erros": lê o cabeçalho do cadastro da entidade (dm.qrCliente, exercício ExercicioSAGRES)
/// e mostra o relatório do log na pré-visualização, que volta quando é fechada. As caixas de salvar
/// abrem em `pasta` (a pasta que a execução acabou de gravar).
void VisualizaErrosSagres(const Dataset& log, QWidget* pai, const QString& pasta);
