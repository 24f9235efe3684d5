# The calculation-file fuzzer; fuzz/run_calculation_file_fuzz.sh builds and
# runs it from the seeds in corpus/calculation.
add_executable(quillfen_calculation_file_fuzz calculation_file_fuzz.cpp)
target_link_libraries(quillfen_calculation_file_fuzz PRIVATE quillfen_core)
target_compile_options(quillfen_calculation_file_fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(quillfen_calculation_file_fuzz PRIVATE -fsanitize=fuzzer)
