// Opções padrão dos sanitizadores, lidas pelo runtime na partida do processo (ASAN_OPTIONS e
// UBSAN_OPTIONS no ambiente ainda se somam a elas).
//
// - halt_on_error / abort_on_error: o primeiro achado encerra o processo; o teste falha.
// - detect_leaks=0: o Qt e o Firebird guardam alocações até o fim do processo de propósito (caches,
//   plugins, o pool do motor); os vazamentos não são o que esta compilação procura.

extern "C" {

__attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "halt_on_error=1:abort_on_error=1:detect_leaks=0";
}

__attribute__((used, visibility("default"))) const char* __ubsan_default_options()
{
    return "halt_on_error=1:abort_on_error=1:print_stacktrace=1";
}

}
