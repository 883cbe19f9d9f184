# SPDX-License-Identifier: GPL-3.0-or-later
# The names sidecar beside the default puzzle holds one line per figure of the puzzle:
# series, name, difficulty and coverings, separated by tabs. Every figure is covered at
# least by its own tiles, so a count of 0 is a figure whose coverings were never counted.
# Usage: cmake -DTOOL=quadrel-figures -DPUZZLE=quadrel.dat -DNAMES=quadrel.names -P NamesSidecar.cmake
execute_process(COMMAND ${TOOL} check ${PUZZLE} OUTPUT_VARIABLE verdict RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT verdict MATCHES "^all ([0-9]+) figures are sound")
  message(FATAL_ERROR "quadrel-figures check ${PUZZLE} failed: ${verdict}")
endif()
set(figures ${CMAKE_MATCH_1})
file(STRINGS ${NAMES} lines ENCODING UTF-8)
list(LENGTH lines count)
if(NOT count EQUAL figures)
  message(FATAL_ERROR "${NAMES} has ${count} lines for the ${figures} figures of ${PUZZLE}")
endif()
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[^\t]+\t[^\t]+\t[0-9]+\t[0-9]+$")
    message(FATAL_ERROR "${NAMES}: not \"series<TAB>name<TAB>difficulty<TAB>coverings\": ${line}")
  endif()
  if(line MATCHES "\t0$")
    message(FATAL_ERROR "${NAMES}: no coverings counted (design/design-figures.py --count): ${line}")
  endif()
endforeach()
