# Runs one program and checks its exit status, standard output and standard
# error. Variables:
#   PROGRAM, ARGS (separated by |)     what to run
#   STDOUT_TO                          a file for standard output (/dev/full),
#                                      or "closed-pipe": through CLOSED_PIPE
#   STDIN_FROM                         a file (or folder) for standard input
#   UNSET_ENV, SET_ENV (;-lists)       variables to remove / NAME=VALUE to set
#                                      (| separates as well)
#   PRIVATE_DIR_MODE_755               a folder made with mode 0755 (for SET_ENV)
#   STATUS                             the expected exit status
#   STDOUT, STDERR                     the expected texts exactly, or
#   STDOUT_MATCH, STDERR_MATCH         a regular expression they must match
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" UNSET_ENV "${UNSET_ENV}")
string(REPLACE "|" ";" SET_ENV "${SET_ENV}")
foreach(name ${UNSET_ENV})
  unset(ENV{${name}})
endforeach()
foreach(pair ${SET_ENV})
  string(REGEX MATCH "^[^=]+" name "${pair}")
  string(REGEX REPLACE "^[^=]+=" "" value "${pair}")
  set(ENV{${name}} "${value}")
endforeach()
if(DEFINED PRIVATE_DIR_MODE_755)
  file(REMOVE_RECURSE "${PRIVATE_DIR_MODE_755}")
  file(MAKE_DIRECTORY "${PRIVATE_DIR_MODE_755}")
  file(CHMOD "${PRIVATE_DIR_MODE_755}" DIRECTORY_PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

set(command ${PROGRAM} ${ARGS})
set(output OUTPUT_VARIABLE out)
if(STDOUT_TO STREQUAL "closed-pipe")
  set(command ${CLOSED_PIPE} ${PROGRAM} ${ARGS})
elseif(STDOUT_TO)
  set(output OUTPUT_FILE ${STDOUT_TO})
endif()
set(input "")
if(STDIN_FROM)
  set(input INPUT_FILE ${STDIN_FROM})
endif()
execute_process(
  COMMAND ${command}
  ${input}
  ${output}
  ERROR_VARIABLE err
  RESULT_VARIABLE status)

set(faults "")
if(NOT status STREQUAL STATUS)
  string(APPEND faults "exit status ${status}, expected ${STATUS}\n")
endif()
foreach(stream out err)
  string(TOUPPER "STD${stream}" key)
  if(DEFINED ${key} AND NOT "${${stream}}" STREQUAL "${${key}}")
    string(APPEND faults "${key} differs\n")
  endif()
  if(DEFINED ${key}_MATCH AND NOT "${${stream}}" MATCHES "${${key}_MATCH}")
    string(APPEND faults "${key} does not match '${${key}_MATCH}'\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}:\n${faults}"
                      "--- standard output:\n${out}--- standard error:\n${err}---")
endif()
