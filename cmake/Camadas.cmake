# Bibliotecas por pasta: os .cpp da pasta formam a biblioteca lógica e os de ui/ a biblioteca de janelas.
# Uma pasta sem fontes não gera biblioteca.

# Cabeçalhos pré-compilados: os do Qt e da biblioteca padrão que quase todo fonte inclui, compilados uma vez
# no alvo platform e reaproveitados pelos outros alvos (vorer_reusa_pch).
set(VORER_PCH <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QList> <QString> <QStringList> <QVariant>
              <algorithm> <functional> <map> <memory> <optional> <span> <string> <string_view> <vector>)

# vorer_reusa_pch(alvo): o alvo usa os cabeçalhos pré-compilados do platform.
function(vorer_reusa_pch alvo)
  if(TARGET platform AND NOT alvo STREQUAL "platform")
    target_precompile_headers(${alvo} REUSE_FROM platform)
  endif()
endfunction()

# vorer_biblioteca(nome pasta [LIBS libs...])
function(vorer_biblioteca nome pasta)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE fontes CONFIGURE_DEPENDS ${pasta}/*.cpp)
  list(FILTER fontes EXCLUDE REGEX "/ui/")
  if(fontes)
    add_library(${nome} STATIC ${fontes})
    target_link_libraries(${nome} PUBLIC ${B_LIBS})
    if(nome STREQUAL "platform")
      target_precompile_headers(platform PRIVATE ${VORER_PCH})
    else()
      vorer_reusa_pch(${nome})
    endif()
  endif()
endfunction()

# vorer_biblioteca_ui(nome pasta [LIBS libs...]): os .cpp de <pasta>/ui
function(vorer_biblioteca_ui nome pasta)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE fontes CONFIGURE_DEPENDS ${pasta}/ui/*.cpp)
  if(fontes)
    add_library(${nome} STATIC ${fontes})
    target_link_libraries(${nome} PUBLIC ${B_LIBS})
    vorer_reusa_pch(${nome})
  endif()
endfunction()
