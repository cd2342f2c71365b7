# The interface faces cut down to the glyphs engine::Font bakes into its atlas (engine/render/
# Font.cpp: printable ASCII and Latin-1 plus a few signs), with fonttools' pyftsubset: a text of
# the game draws each character through that atlas or as its '?', so the cut face draws every
# text exactly as the whole one does, in a thirtieth of the bytes. The page downloads these;
# tests/engine/render/FontSubsetTest.cpp checks the two lists still agree.
set(GS_FONT_GLYPHS "U+0020-007E,U+00A0-00FF,U+2022,U+2026,U+20AC,U+2190-2193")
set(GS_FONT_FACES DejaVuSans DejaVuSans-Bold)

# gs_subset_fonts(TARGET FOLDER): a target that writes FOLDER/FACE.ttf for each face.
function(gs_subset_fonts target folder)
  find_program(GS_PYFTSUBSET pyftsubset REQUIRED)
  set(outputs "")
  foreach(face IN LISTS GS_FONT_FACES)
    set(output ${folder}/${face}.ttf)
    # Hinting is for rasterisers on a pixel grid; stb_truetype reads only the outlines.
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${GS_PYFTSUBSET} ${GS_FONT_DIR}/${face}.ttf --unicodes=${GS_FONT_GLYPHS} --no-hinting
              --drop-tables+=FFTM --output-file=${output}
      DEPENDS ${GS_FONT_DIR}/${face}.ttf ${CMAKE_SOURCE_DIR}/cmake/FontSubset.cmake
      COMMENT "The ${face} face cut to the baked glyphs")
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()
