# The game world: objects, players and the world step. No window, no display.
# It calls out only to the event hub (Eventfulness::notify, Eventfulness::gameOver through glob);
# the game links the real hub, the world tests a recording stand-in.
set(WORLD_SOURCES
  ${PROJECT_SOURCE_DIR}/src/Object.cpp
  ${PROJECT_SOURCE_DIR}/src/Player.cpp
  ${PROJECT_SOURCE_DIR}/src/World.cpp)

set(WORLD_READY TRUE)
foreach(f ${WORLD_SOURCES})
  if(NOT EXISTS ${f})
    set(WORLD_READY FALSE)
  endif()
endforeach()

if(WORLD_READY)
  add_library(world STATIC ${WORLD_SOURCES})
  target_include_directories(world PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(world PUBLIC sfml-system sfml-window)
  if(TARGET gui)
    # Glob.h / Eventfulness.h name gui types; the world itself never calls the widget layer.
    target_include_directories(world PUBLIC $<TARGET_PROPERTY:gui,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()
endif()
