# The game interface and the two programs. Every source in src/ that is not the world's
# and not main.cpp goes into the interface library.
file(GLOB GAME_UI_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM GAME_UI_SOURCES ${WORLD_SOURCES} ${PROJECT_SOURCE_DIR}/src/main.cpp)

if(TARGET world AND TARGET gui AND EXISTS ${PROJECT_SOURCE_DIR}/src/main.cpp)
  add_library(game_ui OBJECT ${GAME_UI_SOURCES})
  target_include_directories(game_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(game_ui PUBLIC world gui sfml-graphics sfml-window sfml-audio sfml-system)

  add_executable(game ${PROJECT_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(game PRIVATE game_ui world)

  add_executable(game_windowed ${PROJECT_SOURCE_DIR}/src/main.cpp)
  target_compile_definitions(game_windowed PRIVATE GAME_WINDOWED=1)
  target_link_libraries(game_windowed PRIVATE game_ui world)

  # Programs are run from the project root, where the data files and src/ are.
  set_target_properties(game game_windowed PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
