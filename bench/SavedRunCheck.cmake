# Runs one quick benchmark with its figures saved to a file, in JSON and in the console's
# format, and checks that the file holds what the console shows: the yardstick first, and the
# x_memcpy ratio of every figure.
#   cmake -DBENCH=<scv_bench> -DOUT=<folder> -P SavedRunCheck.cmake
set(quick --benchmark_filter=^BM_BlitSprite/op:0$ --benchmark_min_time=0.01)

execute_process(COMMAND ${BENCH} ${quick} --benchmark_out=${OUT}/saved-run.json
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the benchmark run failed: ${status}")
endif()
file(READ ${OUT}/saved-run.json json)
string(JSON count LENGTH "${json}" benchmarks)
string(JSON first GET "${json}" benchmarks 0 name)
if(NOT first STREQUAL "BM_Memcpy1080p" OR count LESS 2)
    message(FATAL_ERROR "the saved run does not start with the yardstick: ${json}")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${json}" benchmarks ${i} name)
    string(JSON ratio ERROR_VARIABLE missing GET "${json}" benchmarks ${i} x_memcpy)
    if(missing)
        message(FATAL_ERROR "${name} has no x_memcpy in the saved run")
    endif()
endforeach()

execute_process(COMMAND ${BENCH} ${quick} --benchmark_out=${OUT}/saved-run.txt
                        --benchmark_out_format=console
                RESULT_VARIABLE status OUTPUT_QUIET)
file(STRINGS ${OUT}/saved-run.txt rows REGEX "^BM_")
list(LENGTH rows count)
list(GET rows 0 first)
if(NOT status EQUAL 0 OR count LESS 2 OR NOT first MATCHES "^BM_Memcpy1080p ")
    message(FATAL_ERROR "the saved console run does not start with the yardstick: ${rows}")
endif()
foreach(row IN LISTS rows)
    if(NOT row MATCHES " x_memcpy=")
        message(FATAL_ERROR "no x_memcpy in the saved row: ${row}")
    endif()
endforeach()
