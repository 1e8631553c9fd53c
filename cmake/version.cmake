# `mergefront --version`: the project's version and the git commit the program is built
# from. build_info.cmake writes them into a header at configure time and again at every
# build (the commit moves without a new configure); the header changes only when they do,
# and only app/version.cpp reads it.
set(MF_BUILD_INFO_DIR ${CMAKE_BINARY_DIR}/generated)
set(MF_BUILD_INFO_ARGS -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT=${MF_BUILD_INFO_DIR}/build_info.h
                       -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/build_info.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} ${MF_BUILD_INFO_ARGS})
add_custom_target(mf_build_info COMMAND ${CMAKE_COMMAND} ${MF_BUILD_INFO_ARGS}
                  BYPRODUCTS ${MF_BUILD_INFO_DIR}/build_info.h VERBATIM)
add_dependencies(mf_app mf_build_info)
target_include_directories(mf_app PRIVATE ${MF_BUILD_INFO_DIR})
