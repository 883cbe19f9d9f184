# SPDX-License-Identifier: GPL-3.0-or-later
# The default puzzle written as text builds back into the same bytes.
# Usage: cmake -DTOOL=quadrel-figures -DPUZZLE=quadrel.dat -DWORK=folder -P RoundTrip.cmake
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOOL} text ${PUZZLE} ${WORK}/quadrel.figures RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quadrel-figures text ${PUZZLE} failed")
endif()
execute_process(COMMAND ${TOOL} build ${WORK}/again.dat ${WORK}/quadrel.figures RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quadrel-figures build from the text of ${PUZZLE} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PUZZLE} ${WORK}/again.dat RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PUZZLE} does not come back byte for byte from its text")
endif()
