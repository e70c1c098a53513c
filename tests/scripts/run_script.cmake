# Plays one *.play script through playscript over a copy of the test run's installation, in a
# temporary folder that is removed afterwards. Shots land in SHOTS/<script name> (kept, so they
# can be looked at). The script runs in a working folder of its own; a script with the line
# "#! developer-marker" finds the developer's marker file there, as a developer's machine would,
# so that its GO menu offers the entries that end a map at once.
#   cmake -DPLAYSCRIPT=... -DKIT=... -DSCRIPT=... -DSHOTS=... -P run_script.cmake
get_filename_component(name "${SCRIPT}" NAME_WE)
if(DEFINED ENV{TMPDIR})
  set(tmp "$ENV{TMPDIR}")
else()
  set(tmp "/tmp")
endif()
string(RANDOM LENGTH 8 tag)
set(work "${tmp}/velkora-script-${name}-${tag}")
file(REMOVE_RECURSE "${work}")
file(COPY "${KIT}/" DESTINATION "${work}/install")
file(MAKE_DIRECTORY "${SHOTS}/${name}" "${work}/cwd")
file(STRINGS "${SCRIPT}" marker REGEX "^#! developer-marker")
if(marker)
  file(WRITE "${work}/cwd/QUORVELL.DEV" "")
endif()
execute_process(COMMAND "${PLAYSCRIPT}" --install "${work}/install" --shots "${SHOTS}/${name}"
                        "${SCRIPT}"
                WORKING_DIRECTORY "${work}/cwd"
                RESULT_VARIABLE rc)
file(REMOVE_RECURSE "${work}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${name} failed (${rc})")
endif()
