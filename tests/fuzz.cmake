# libFuzzer targets, built by the fuzz preset only (clang): `make fuzz` runs each one briefly.
# One target per line: fuzz_target(<name> <library> <sources...>).
function(fuzz_target name lib)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${lib})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

if(FUZZ)
  fuzz_target(save_fuzz app_services fuzz/SaveFuzz.cpp fuzz/SaveRoundTrip.cpp)
endif()
