# Generators register their steps here; the `data` target runs them all and
# every step reruns only when its inputs change.
#
#   vex_data_step(NAME art COMMAND $<TARGET_FILE:artgen> ... DEPENDS artgen ${sources})
#
# Steps run with the run folder as working directory, so they write data/... there.
# A custom command's output can only be depended on from its own directory, so each step
# gets a target of its own there (data_<NAME>), and `data` depends on those targets.
function(vex_data_step)
  cmake_parse_arguments(STEP "" "NAME" "COMMAND;DEPENDS" ${ARGN})
  set(stamp ${CMAKE_BINARY_DIR}/stamps/${STEP_NAME}.stamp)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/stamps)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${STEP_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${STEP_DEPENDS}
    WORKING_DIRECTORY ${VEX_RUN_DIR}
    COMMENT "Generating data: ${STEP_NAME}"
    VERBATIM)
  add_custom_target(data_${STEP_NAME} DEPENDS ${stamp})
  set_property(GLOBAL APPEND PROPERTY VEX_DATA_STEPS data_${STEP_NAME})
endfunction()

function(vex_data_target)
  get_property(steps GLOBAL PROPERTY VEX_DATA_STEPS)
  add_custom_target(data ALL)
  if(steps)
    add_dependencies(data ${steps})
  endif()
endfunction()
