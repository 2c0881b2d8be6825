#pragma once

class Dataset;
class QWidget;

/// "Imprimir Erros": lê o cabeçalho do cadastro da entidade (dm.qrCliente, exercício ExercicioSAGRES)
/// e mostra o relatório do log na pré-visualização, que volta quando é fechada.
void VisualizaErrosSagres(const Dataset& log, QWidget* pai);
