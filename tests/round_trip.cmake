# SPDX-License-Identifier: GPL-3.0-or-later
# Decodes the built data file and compares it with the concatenated text sources.
set(expected ${WORK_DIR}/round_trip_expected.txt)
set(actual ${WORK_DIR}/round_trip_actual.txt)
file(WRITE ${expected} "")
foreach(source IN LISTS SOURCES)
    file(READ ${source} text)
    file(APPEND ${expected} "${text}")
endforeach()
execute_process(COMMAND ${ZODRA_PACK} --decode ${DATA_FILE}
    OUTPUT_FILE ${actual} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "zodra-pack --decode failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual}
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "the decoded data file differs from its sources: diff ${expected} ${actual}")
endif()
