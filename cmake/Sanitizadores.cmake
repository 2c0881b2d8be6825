# -DVORER_SANITIZADORES=ON: tudo compilado com AddressSanitizer e UndefinedBehaviorSanitizer (a segunda
# compilação da CI, em build-asan). Qualquer achado encerra o processo com erro, e o teste falha.
option(VORER_SANITIZADORES "Compila com AddressSanitizer e UndefinedBehaviorSanitizer" OFF)

if(VORER_SANITIZADORES)
  # Todas as verificações do UBSan, também as de ponteiro nulo (um memcpy de um ponteiro nulo, um
  # argumento nulo onde a função o proíbe). Os static_assert sobre os textos SQL procuram um pedaço com
  # TextoSql::contem: o std::string_view::find o GCC 12 não avalia em tempo de compilação com elas.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # As opções padrão dos sanitizadores, dentro de cada executável: valem para o ctest, para a listagem
  # dos casos durante a compilação e para quem roda um executável à mão.
  add_library(opcoes_sanitizadores OBJECT ${CMAKE_CURRENT_LIST_DIR}/OpcoesSanitizadores.cpp)
  set_target_properties(opcoes_sanitizadores PROPERTIES AUTOMOC OFF)
endif()

# vorer_sanitizadores(alvo): o executável leva as opções padrão dos sanitizadores (nada sem eles).
function(vorer_sanitizadores alvo)
  if(TARGET opcoes_sanitizadores)
    target_link_libraries(${alvo} PRIVATE opcoes_sanitizadores)
  endif()
endfunction()
