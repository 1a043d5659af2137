# Regenerates the scale-1 set and compares it, byte for byte, with the committed one.
# Variables: GENERATOR (the tavrel-sample-gen program), OUTPUT (a scratch folder), COMMITTED.
set(FILES DROPITEM.TXT Players.txt item.txt item2.txt officer.h Players.h stage.h monstermap.txt army.txt)
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" --scale 1 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tavrel-sample-gen failed: ${result}")
endif()
foreach(name IN LISTS FILES)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}/data/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "sample/data/${name} differs from what the generator makes; regenerate it with "
                        "tavrel-sample-gen sample --scale 1")
  endif()
endforeach()
file(GLOB extra RELATIVE "${COMMITTED}" "${COMMITTED}/*")
list(REMOVE_ITEM extra ${FILES})
if(extra)
  message(FATAL_ERROR "sample/data holds files the generator does not make: ${extra}")
endif()
