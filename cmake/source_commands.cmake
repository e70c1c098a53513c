# Writes BUILD/sources/compile_commands.json: the build's compile commands with every textconv
# copy (BUILD/texts/...) replaced by the source it was made from, so that clangd and clang-tidy
# read the real files. A copy differs from its source only in the bytes of its string literals.
# Run as: cmake -DBUILD=<build folder> -DSOURCE=<source folder> -P source_commands.cmake
file(READ ${BUILD}/compile_commands.json commands)
set(texts "${BUILD}/texts/")
string(REPLACE "${texts}" "${SOURCE}/" commands "${commands}")
set(out ${BUILD}/sources/compile_commands.json)
if(EXISTS ${out})
  file(READ ${out} old)
  if(old STREQUAL commands)
    return()
  endif()
endif()
file(WRITE ${out}.new "${commands}")
file(RENAME ${out}.new ${out})
