#ifndef GAME_STARTUP_H
#define GAME_STARTUP_H

// The start-up steps of src/main.cpp (which has no header), in the order main runs them.

#include <string>

namespace sf { class Music; }
class Render;

void startMusic(sf::Music& music, const std::string& audioComplaints);
void createContext();
void openRender(Render& render);
void buildGame(Render& render);
void clampWindows();

#endif
