# Renders one SVG picture and stores it as the program's JPEG.
#   cmake -DSVG=... -DPNG=... -DJPG=... -DRSVG_CONVERT=... -DFC_LIST=... -DENCODER=...
#         -P render_picture.cmake
# Stops when the picture names a font family that is not installed: librsvg
# would silently draw another face.

file(READ "${SVG}" svg)
string(REGEX MATCHALL "font-family[=:] *[\"']?[^\"';>]+" uses "${svg}")
set(families "")
foreach(use IN LISTS uses)
  string(REGEX REPLACE "font-family[=:] *[\"']?" "" family "${use}")
  string(REPLACE "&quot;" "" family "${family}")
  string(REPLACE "'" "" family "${family}")
  string(STRIP "${family}" family)
  list(APPEND families "${family}")
endforeach()
list(REMOVE_DUPLICATES families)
foreach(family IN LISTS families)
  if(family MATCHES ",")
    message(FATAL_ERROR "${SVG}: font-family \"${family}\" lists several faces; name exactly one")
  endif()
  execute_process(COMMAND "${FC_LIST}" "${family}" family OUTPUT_VARIABLE found)
  if(found STREQUAL "")
    message(FATAL_ERROR "${SVG} names the font \"${family}\", which is not installed. "
                        "Install the Debian package that provides it (see tools/setup.sh).")
  endif()
endforeach()

execute_process(COMMAND "${RSVG_CONVERT}" --format=png -o "${PNG}" "${SVG}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rsvg-convert failed on ${SVG}")
endif()
execute_process(COMMAND "${ENCODER}" "${PNG}" "${JPG}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "encoding ${JPG} failed")
endif()
