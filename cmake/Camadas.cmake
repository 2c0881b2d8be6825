# Bibliotecas por pasta: os .cpp da pasta formam a biblioteca lógica e os de ui/ a biblioteca de janelas.
# Uma pasta sem fontes não gera biblioteca.

# vorer_biblioteca(nome pasta [LIBS libs...])
function(vorer_biblioteca nome pasta)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE fontes CONFIGURE_DEPENDS ${pasta}/*.cpp)
  list(FILTER fontes EXCLUDE REGEX "/ui/")
  if(fontes)
    add_library(${nome} STATIC ${fontes})
    target_link_libraries(${nome} PUBLIC ${B_LIBS})
  endif()
endfunction()

# vorer_biblioteca_ui(nome pasta [LIBS libs...]): os .cpp de <pasta>/ui
function(vorer_biblioteca_ui nome pasta)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE fontes CONFIGURE_DEPENDS ${pasta}/ui/*.cpp)
  if(fontes)
    add_library(${nome} STATIC ${fontes})
    target_link_libraries(${nome} PUBLIC ${B_LIBS})
  endif()
endfunction()
