# SPDX-License-Identifier: GPL-3.0-or-later
# The default puzzle is sound and holds at least FLOOR figures, as quadrel-figures check
# counts them in its verdict.
# Usage: cmake -DTOOL=quadrel-figures -DPUZZLE=quadrel.dat -DFLOOR=400 -P FigureFloor.cmake
execute_process(COMMAND ${TOOL} check ${PUZZLE} OUTPUT_VARIABLE verdict RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT verdict MATCHES "(^|\n)all ([0-9]+) figures are sound\n$")
  message(FATAL_ERROR "quadrel-figures check ${PUZZLE} failed:\n${verdict}")
endif()
set(figures ${CMAKE_MATCH_2})
if(figures LESS FLOOR)
  message(FATAL_ERROR "${PUZZLE}: all ${figures} figures are sound, but the collection holds at least ${FLOOR}")
endif()
message(STATUS "${PUZZLE}: all ${figures} figures are sound, at least ${FLOOR}")
