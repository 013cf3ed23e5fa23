#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

#include <SFML/Audio/Music.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "CreateBar.h"
#include "Eventfulness.h"
#include "Glob.h"
#include "MashWindow.h"
#include "NotificationBar.h"
#include "Player.h"
#include "Render.h"
#include "RogueWindow.h"
#include "Stat.h"
#include "World.h"
#include "WorldWindow.h"

const char* const musicFile = "Cobaltfen.ogg";

// The music plays in a loop if its file opens; without it the game runs silently. SFML opens the
// sound device when the music object is made and only complains on its error stream if that
// fails; main hands those complaints in. Without a device the streaming thread would spin on
// failing calls and flood the error stream, so then the music is not started at all.
void startMusic(sf::Music& music, const std::string& audioComplaints)
{
    if (!audioComplaints.empty())
    {
        std::cerr << "No usable sound device: the game runs without music." << std::endl;
        return;
    }
    // Anything but a regular file counts as missing, with the line SFML writes for a missing
    // file: a pipe would block start-up and a directory make the loader spin.
    if (!Glob::isRegularFile(musicFile))
    {
        sf::err() << "Failed to open sound file \"" << musicFile << "\" (couldn't open stream)" << std::endl;
        return;
    }
    if (music.openFromFile(musicFile))
    {
        music.setLoop(true);
        music.play();
    }
}

// SFML cannot open its window on a display of fewer than 24 bits per pixel: it crashes on 8
// bits, and the X server refuses the window on 16. Better to say so in one line.
bool displayDeepEnough()
{
    unsigned bits = sf::VideoMode::getDesktopMode().bitsPerPixel;
    if (bits >= 24)
        return true;
    std::cerr << "The game needs a 24-bit colour display; this one has " << bits << " bits per pixel." << std::endl;
    return false;
}

// The global context and the screen size of this build.
void createContext()
{
    glob = new Glob();
#ifdef GAME_WINDOWED
    glob->screenWidth = 1024;
    glob->screenHeight = 768;
#else
    sf::VideoMode desktopMode = sf::VideoMode::getDesktopMode();
    glob->screenWidth = static_cast<std::int32_t>(desktopMode.width);
    glob->screenHeight = static_cast<std::int32_t>(desktopMode.height);
#endif
}

// Opens the window in this build's style and loads the theme.
void openRender(Render& render)
{
#ifdef GAME_WINDOWED
    render.style = sf::Style::Titlebar | sf::Style::Close;
#else
    render.style = sf::Style::None;
#endif
    render.init();
}

// The world, the three players and the six windows, in this order: the order is also the
// order of the random draws of start-up.
void buildGame(Render& render)
{
    World* world = glob->world;
    Eventfulness* events = glob->events;
    world->init();
    events->setWorld(world);
    events->setRender(&render);

    for (int i = 0; i < 3; ++i)
    {
        Player* player = new Player(i);
        player->human = (i == 0);
        world->addPlayer(player);
    }

    WorldWindow* worldWindow = new WorldWindow();
    worldWindow->init();
    render.add(worldWindow->getWindow());

    CreateBar* createBar = new CreateBar();
    createBar->init();
    render.add(createBar->getWindow());

    RogueWindow* rogueWindow = new RogueWindow();
    rogueWindow->init(createBar);
    render.add(rogueWindow->getWindow());

    NotificationBar* notificationBar = new NotificationBar();
    notificationBar->init();
    render.add(notificationBar->getWindow());

    MashWindow* mashWindow = new MashWindow();
    mashWindow->init();
    render.add(mashWindow->getWindow());

    Stat* stat = new Stat();
    stat->init();
    render.add(stat->getWindow());

    events->setCreateBar(createBar);
    events->setNotificationBar(notificationBar);
    events->setWorldWindow(worldWindow);
    events->setMashWindow(mashWindow);
    events->setRogueWindow(rogueWindow);
    events->setStat(stat);

    worldWindow->refresh(world->visibleTo(0));
}

// A window dragged off the top or left edge comes back to the corner. One dragged past the right
// or bottom edge comes back only as far as it takes to leave its title bar's whole height and
// a grip of its width on the screen, so that it can always be dragged back.
static void clampWindow(gui::Window::Ptr window)
{
    const float grip = 32.f;
    sf::Vector2f position = window->GetAbsolutePosition();
    if (position.x < 0.f || position.y < 0.f)
    {
        window->SetPosition(sf::Vector2f(0.f, 0.f));
        return;
    }
    sf::FloatRect bar = window->GetTitleBarRect();
    float right = static_cast<float>(glob->screenWidth) - bar.left - std::min(grip, bar.width);
    float bottom = static_cast<float>(glob->screenHeight) - bar.top - bar.height;
    sf::Vector2f inside(std::min(position.x, std::max(0.f, right)), std::min(position.y, std::max(0.f, bottom)));
    if (inside != position)
        window->SetPosition(inside);
}

// The three windows with a title bar are the ones the player can drag away.
void clampWindows()
{
    Eventfulness* events = glob->events;
    clampWindow(events->worldWindow->getWindow());
    clampWindow(events->rogueWindow->getWindow());
    clampWindow(events->mashWindow->getWindow());
}

int main()
{
    if (!displayDeepEnough())
        return 1;
    srand(static_cast<unsigned>(time(nullptr)));
    std::ostringstream audioComplaints;
    std::streambuf* errorStream = sf::err().rdbuf(audioComplaints.rdbuf());
    sf::Music music;
    sf::err().rdbuf(errorStream);
    startMusic(music, audioComplaints.str());
    createContext();
    {
        Render render;
        openRender(render);
        buildGame(render);
        while (render.step())
            clampWindows();
    }
    return 0;
}
