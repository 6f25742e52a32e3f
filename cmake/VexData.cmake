# Generators register their steps here; the `data` target runs them all and
# every step reruns only when its inputs change.
#
#   vex_data_step(NAME art COMMAND $<TARGET_FILE:artgen> ... DEPENDS artgen ${sources})
#
# Steps run with the run folder as working directory, so they write data/... there.
function(vex_data_step)
  cmake_parse_arguments(STEP "" "NAME" "COMMAND;DEPENDS" ${ARGN})
  set(stamp ${CMAKE_BINARY_DIR}/stamps/${STEP_NAME}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${STEP_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${STEP_DEPENDS}
    WORKING_DIRECTORY ${VEX_RUN_DIR}
    COMMENT "Generating data: ${STEP_NAME}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY VEX_DATA_STAMPS ${stamp})
endfunction()

function(vex_data_target)
  get_property(stamps GLOBAL PROPERTY VEX_DATA_STAMPS)
  add_custom_target(data ALL DEPENDS ${stamps})
endfunction()
