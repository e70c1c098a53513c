# Plays every *.play script in this folder through playscript, each over a fresh installation
# written by the data kit into a temporary folder that is removed afterwards. Shots land in
# SHOTS (kept, so they can be looked at). Each script runs in a working folder of its own; a
# script with the line "#! developer-marker" finds the developer's marker file there, as a
# developer's machine would, so that its GO menu offers the entries that end a map at once.
#   cmake -DPLAYSCRIPT=... -DDATAKIT=... -DSCRIPTS=... -DSHOTS=... -P run_scripts.cmake
file(GLOB scripts "${SCRIPTS}/*.play")
if(NOT scripts)
  message(FATAL_ERROR "no scripts in ${SCRIPTS}")
endif()
if(DEFINED ENV{TMPDIR})
  set(tmp "$ENV{TMPDIR}")
else()
  set(tmp "/tmp")
endif()
string(RANDOM LENGTH 8 tag)
set(work "${tmp}/velkora-scripts-${tag}")
set(failed "")
foreach(script ${scripts})
  get_filename_component(name "${script}" NAME_WE)
  file(REMOVE_RECURSE "${work}")
  execute_process(COMMAND "${DATAKIT}" "${work}/install" RESULT_VARIABLE kit OUTPUT_QUIET)
  if(NOT kit EQUAL 0)
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "datakit failed: ${kit}")
  endif()
  file(MAKE_DIRECTORY "${SHOTS}/${name}" "${work}/cwd")
  file(STRINGS "${script}" marker REGEX "^#! developer-marker")
  if(marker)
    file(WRITE "${work}/cwd/QUORVELL.DEV" "")
  endif()
  execute_process(COMMAND "${PLAYSCRIPT}" --install "${work}/install" --shots "${SHOTS}/${name}"
                          "${script}"
                  WORKING_DIRECTORY "${work}/cwd"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND failed "${name} (${rc})")
  endif()
endforeach()
file(REMOVE_RECURSE "${work}")
if(failed)
  message(FATAL_ERROR "scripts failed: ${failed}")
endif()
