// A long game played the way players treat it: the real start-up, then thousands of hub steps
// mixing mash-mode key presses, spawns from the template bar and from the editor, notes opened
// and removed, the mash window toggled, and now and then a frame. Afterwards (and every 1,000
// steps) the world and the bars must still be in order, and memory may grow only with what the
// game keeps by design: objects, their contacts, notification buttons and notes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "BarButton.h"
#include "CreateBar.h"
#include "EditorGame.h"
#include "Eventfulness.h"
#include "GameFixture.h"
#include "Glob.h"
#include "MashWindow.h"
#include "Note.h"
#include "NotificationBar.h"
#include "Object.h"
#include "Player.h"
#include "Render.h"
#include "RogueWindow.h"
#include "World.h"
#include "WorldWindow.h"

#ifndef LONG_GAME_STEPS
#define LONG_GAME_STEPS 20000
#endif

namespace
{
// Resident set size of this process in bytes.
long residentBytes()
{
    long pages = 0;
    long resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr)
        return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(f);
    return resident * sysconf(_SC_PAGESIZE);
}

// Bytes the allocator has handed out and not had back (small and mapped blocks).
long heapInUse()
{
    struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

int stepsToPlay()
{
    const char* env = std::getenv("LONG_GAME_STEPS");
    if (env != nullptr && std::atoi(env) > 0)
        return std::atoi(env);
    return LONG_GAME_STEPS;
}

// A bar's box holds exactly the widgets of its buttons, in the same order.
void checkBoxHoldsButtons(const char* bar, const gui::Box::Ptr& box, const std::vector<BarButton*>& buttons,
                          std::ostream& out)
{
    const std::vector<gui::Widget::Ptr>& children = box->GetChildren();
    bool match = children.size() == buttons.size();
    for (std::size_t i = 0; match && i < children.size(); ++i)
        match = children[i] == buttons[i]->button;
    if (!match)
        out << bar << " box holds " << children.size() << " children for " << buttons.size() << " buttons\n";
}

bool isNewMarker(const Object* o)
{
    return !o->components.empty() && o->components[0]->type == NewMarker;
}

// Everything that must hold between any two hub calls. Returns the failures as text, so that
// a broken invariant is reported once per check rather than once per object.
std::string brokenInvariants(Render* render)
{
    std::ostringstream out;
    Eventfulness* hub = glob->events;
    World* world = hub->world;

    // World: three players, lairs first, every owner a valid player, positions on land.
    if (world->players.size() != 3)
        out << "players: " << world->players.size() << "\n";
    for (std::size_t i = 0; i < world->players.size(); ++i)
    {
        Player* p = world->players[i];
        if (p->index != static_cast<int>(i))
            out << "player " << i << " has index " << p->index << "\n";
        if (p->risk < 0 || p->risk > 100000000)
            out << "player " << i << " risk " << p->risk << "\n";
        for (Object* k : p->knownObjects)
        {
            if (k->owner == static_cast<int>(i))
                out << "player " << i << " knows its own object " << k->name << "\n";
        }
    }
    int position = 0;
    for (Object* o : world->objects)
    {
        if (o->owner < 0 || o->owner >= static_cast<int>(world->players.size()))
            out << "object " << position << " owner " << o->owner << "\n";
        const bool lair = !o->components.empty() && o->components[0]->type == PlayerLair;
        if ((position < 3) != lair)
            out << "object " << position << (lair ? " is a lair" : " is not a lair") << "\n";
        if (position < 3 && o->owner != position)
            out << "lair " << position << " owned by " << o->owner << "\n";
        if (!std::isfinite(o->pingStrength) || o->pingStrength > 1.0f)
            out << "object " << position << " ping strength " << o->pingStrength << "\n";
        if (o->position.x != std::floor(o->position.x) || o->position.y != std::floor(o->position.y) ||
            !Object::onLand(o->position.x, o->position.y))
            out << "object " << position << " off land at " << o->position.x << "," << o->position.y << "\n";
        ++position;
    }
    // A player is out exactly when its lair is destroyed.
    position = 0;
    for (Object* o : world->objects)
    {
        if (position < 3 && o->alive != world->players[position]->alive)
            out << "lair " << position << " alive " << o->alive << " but its player " << world->players[position]->alive << "\n";
        if (++position == 3)
            break;
    }

    // Template bar: indices are positions, one "~new" button and it is the last; the box holds
    // exactly the buttons' widgets, in order.
    CreateBar* createBar = hub->createBar;
    int markers = 0;
    for (std::size_t i = 0; i < createBar->buttons.size(); ++i)
    {
        BarButton* b = createBar->buttons[i];
        if (b->index != static_cast<int>(i))
            out << "template button " << i << " has index " << b->index << "\n";
        if (b->templateObject == nullptr || !b->noteText.empty())
            out << "template button " << i << " is no template button\n";
        else if (isNewMarker(b->templateObject))
            ++markers;
    }
    if (markers != 1 || createBar->buttons.empty() || !isNewMarker(createBar->buttons.back()->templateObject))
        out << "template bar: " << markers << " \"~new\" buttons, last one a marker: "
            << (!createBar->buttons.empty() && isNewMarker(createBar->buttons.back()->templateObject)) << "\n";
    checkBoxHoldsButtons("template bar", createBar->box, createBar->buttons, out);

    // Notification bar: indices are 100 + position; the box holds exactly the buttons.
    NotificationBar* noteBar = hub->notificationBar;
    for (std::size_t i = 0; i < noteBar->buttons.size(); ++i)
    {
        BarButton* b = noteBar->buttons[i];
        if (b->index != 100 + static_cast<int>(i))
            out << "notification button " << i << " has index " << b->index << "\n";
        if (b->noteText.empty() || b->templateObject != nullptr)
            out << "notification button " << i << " is no notification button\n";
    }
    checkBoxHoldsButtons("notification bar", noteBar->box, noteBar->buttons, out);

    // Mash window: bounded text, shown exactly while active.
    MashWindow* mash = hub->mashWindow;
    if (mash->text.size() > 1031)
        out << "mash text of " << mash->text.size() << " characters\n";
    if (mash->window->IsLocallyVisible() != mash->active)
        out << "mash window visible " << mash->window->IsLocallyVisible() << " but active " << mash->active << "\n";

    // Map: one label per visible object, named and placed after it, plus the map image.
    std::list<Object*> visible = world->visibleTo(0);
    WorldWindow* map = hub->worldWindow;
    if (map->labels.size() != visible.size())
        out << "map shows " << map->labels.size() << " labels for " << visible.size() << " visible objects\n";
    else
    {
        auto label = map->labels.begin();
        for (Object* o : visible)
        {
            if ((*label)->GetText().toAnsiString() != o->name)
                out << "map label \"" << (*label)->GetText().toAnsiString() << "\" for " << o->name << "\n";
            ++label;
        }
    }
    if (map->fixed->GetChildren().size() != map->labels.size() + 1)
        out << "map holds " << map->fixed->GetChildren().size() << " widgets for " << map->labels.size()
            << " labels\n";

    // Desktop: the six windows of start-up, then notes and game-over windows.
    const std::vector<gui::Widget::Ptr>& windows = render->desktop.GetWidgets();
    if (windows.size() < 6)
        out << "desktop holds " << windows.size() << " windows\n";
    // The end of the game is announced once, with one game-over window.
    // (It shares the stat window's look; the stat window itself is the sixth of start-up.)
    int gameOverWindows = 0;
    for (std::size_t i = 6; i < windows.size(); ++i)
        gameOverWindows += windows[i]->GetClass() == "stat";
    if (gameOverWindows != (world->gameOver ? 1 : 0))
        out << gameOverWindows << " game-over windows, game over " << world->gameOver << "\n";
    return out.str();
}

// A small design for the editor: base, look, ping and rock, or a variant of it.
void drawDesign(std::mt19937& pick)
{
    static const std::vector<std::vector<Placement>> designs = {
        {{'@', 0, 0}, {'l', 6, 0}, {'p', 12, 0}, {'R', 22, 0}},
        {{'@', 0, 0}, {'f', 6, 0}, {'p', 12, 0}},
        {{'@', 10, 5}, {'R', 0, 0}, {'l', 20, 10}},
        {{'@', 0, 0}},
    };
    placeAll(designs[pick() % designs.size()]);
}

// Opens the editor on the "~new" button, draws a design and saves it into the template bar.
void saveDesign(std::mt19937& pick)
{
    CreateBar* bar = glob->events->createBar;
    glob->events->openEditor(bar->buttons.back());
    drawDesign(pick);
    editor()->inventoryButton->GetSignal(gui::Widget::OnLeftClick).Emit();
}
}

class LongGameTest : public GameFixture
{
};

TEST_F(LongGameTest, ManyStepsKeepTheGameInOrderAndMemoryInBounds)
{
    const int steps = stepsToPlay();
    Eventfulness* hub = game->hub;
    World* world = game->world;
    CreateBar* createBar = hub->createBar;
    NotificationBar* noteBar = hub->notificationBar;
    MashWindow* mash = hub->mashWindow;
    RogueWindow* rogue = hub->rogueWindow;
    // The test's own choices come from a generator of their own, so the game's draws stay its own.
    std::mt19937 pick(4711);

    // Editor spawns print the rogue's name; keep the test's output for the figures.
    std::ostringstream spawned;
    std::streambuf* realCout = std::cout.rdbuf(spawned.rdbuf());

    saveDesign(pick);
    saveDesign(pick);
    ASSERT_EQ(createBar->buttons.size(), 3u);

    const sf::Keyboard::Key mashKeys[] = {sf::Keyboard::A,    sf::Keyboard::S,       sf::Keyboard::D,
                                          sf::Keyboard::Num1, sf::Keyboard::Num0,    sf::Keyboard::Unknown,
                                          sf::Keyboard::Return, sf::Keyboard::Escape, sf::Keyboard::Numpad3};
    const sf::Keyboard::Key barKeys[] = {sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3,
                                         sf::Keyboard::Num4, sf::Keyboard::Num0, sf::Keyboard::Unknown,
                                         sf::Keyboard::Q};

    // Everything the game keeps by design, counted as the test makes it.
    long notificationButtonsMade = 0;
    long notesOpened = 0;
    int frames = 0;
    int editorSpawns = 0;
    int barSpawns = 0;
    int realClicks = 0;

    auto contactCount = [&]() {
        long n = 0;
        for (Object* o : world->objects)
            n += static_cast<long>(o->contacts.size());
        return n;
    };
    auto noteCount = [&]() {
        long notes = 0;
        for (const gui::Widget::Ptr& w : game->render->desktop.GetWidgets())
            notes += w->GetClass() == "note";
        return notes;
    };

    struct Sample
    {
        int step;
        long objects;
        long buttons;
        long notes;
        long contacts;
        long rss;
        long heap;
    };
    std::vector<Sample> samples;
    auto sample = [&](int step) {
        Sample s{step, static_cast<long>(world->objects.size()), notificationButtonsMade, noteCount(),
                 contactCount(), residentBytes(), heapInUse()};
        samples.push_back(s);
        std::printf("step %6d: objects %5ld, notification buttons %5ld (%zu in the bar), notes %4ld, "
                    "contacts %8ld, RSS %7.1f MB, heap in use %6.1f MB\n",
                    s.step, s.objects, s.buttons, noteBar->buttons.size(), s.notes, s.contacts,
                    s.rss / 1048576.0, s.heap / 1048576.0);
        std::fflush(stdout);
    };
    game->frame();
    sample(0);

    std::size_t barSize = noteBar->buttons.size();
    for (int step = 1; step <= steps; ++step)
    {
        const unsigned roll = pick() % 1000;
        if (roll < 760)
        {
            // Mash mode: every key but Space steps the world.
            if (!mash->active)
                game->press(sf::Keyboard::Space);
            game->press(mashKeys[pick() % (sizeof mashKeys / sizeof mashKeys[0])]);
        }
        else if (roll < 800)
        {
            game->press(sf::Keyboard::Space);
        }
        else if (roll < 880)
        {
            // Bar mode: number keys spawn from the template bar ("~new" opens the editor), the
            // unnamed key opens or closes the first note, other keys do nothing.
            if (mash->active)
                game->press(sf::Keyboard::Space);
            const std::size_t objectsBefore = world->objects.size();
            game->press(barKeys[pick() % (sizeof barKeys / sizeof barKeys[0])]);
            if (world->objects.size() > objectsBefore)
                ++barSpawns;
        }
        else if (roll < 940 && !noteBar->buttons.empty())
        {
            // A left click on a note button through the hub: opens its note, or, with the note
            // shown, hides it and removes the button.
            BarButton* b = noteBar->buttons[pick() % noteBar->buttons.size()];
            if (pick() % 4 == 0)
                noteBar->click(b->index - 100);
            else
                hub->onButtonLeft(b);
        }
        else if (roll < 970 && !noteBar->buttons.empty())
        {
            BarButton* b = noteBar->buttons[pick() % noteBar->buttons.size()];
            if (pick() % 3 == 0)
                b->note != nullptr ? b->note->hide() : hub->onButtonRight(b);
            else
                hub->onButtonRight(b);
        }
        else if (roll < 990)
        {
            // A design spawned from the editor.
            glob->events->openEditor(createBar->buttons.back());
            drawDesign(pick);
            rogue->onSpawn();
            rogue->onDelete();
            ++editorSpawns;
        }
        else if (roll < 993 && createBar->buttons.size() > 1)
        {
            // A right click on a design removes it; a new one is drawn and saved in its place.
            hub->onButtonRight(createBar->buttons[pick() % (createBar->buttons.size() - 1)]);
            saveDesign(pick);
        }
        else if (roll < 996)
        {
            // A right click on "~new" does nothing.
            hub->onButtonRight(createBar->buttons.back());
        }
        else if (!noteBar->buttons.empty())
        {
            // A real click through the desktop, left or right, on a notification button: whatever
            // lies on top at that point (a note, another window) gets it, as for a player.
            BarButton* b = noteBar->buttons[pick() % std::min<std::size_t>(noteBar->buttons.size(), 20)];
            game->click(b->button, pick() % 2 ? sf::Mouse::Left : sf::Mouse::Right);
            ++realClicks;
        }

        // Notes opened and buttons made since the last look.
        const std::size_t now = noteBar->buttons.size();
        if (now > barSize)
            notificationButtonsMade += static_cast<long>(now - barSize);
        barSize = now;

        if (step % 40 == 0)
        {
            game->frame();
            ++frames;
        }
        if (step % 1000 == 0 || step == steps)
        {
            std::cout.rdbuf(realCout);
            sample(step);
            std::string broken = brokenInvariants(game->render);
            ASSERT_EQ(broken, "") << "after step " << step;
            std::cout.rdbuf(spawned.rdbuf());
        }
    }
    notesOpened = noteCount();
    std::cout.rdbuf(realCout);

    std::printf("%d steps: %d frames, %d desktop clicks, %d spawns from the bar, %d from the editor, %ld notes opened; "
                "enemies alive %d, human lair %s, game over %s\n",
                steps, frames, realClicks, barSpawns, editorSpawns, notesOpened, world->enemiesAlive(),
                world->humanPlayer()->alive ? "standing" : "destroyed", world->gameOver ? "yes" : "no");
    EXPECT_GT(barSpawns, steps / 200);
    EXPECT_GT(editorSpawns, steps / 200);
    EXPECT_GT(notesOpened, steps / 500);

    // Every editor spawn printed one name line.
    std::istringstream names(spawned.str());
    int lines = 0;
    for (std::string line; std::getline(names, line);)
        ++lines;
    EXPECT_EQ(lines, editorSpawns);

    // Memory: from the first sample after warm-up to the last, memory may grow only with what the
    // game keeps: objects and their contacts, notification buttons (also those taken off the bar,
    // whose BarButton keeps its widget) and note windows, each note with its own drawing cache
    // and texture. Measured on this game: 5.6 to 6.2 KB of heap in use per kept item (0.8 KB
    // without frames). A leak of 1 KB per step (a label per map refresh, a copy of the mash text
    // per step, a texture per frame) breaks the heap bound of 10 KB. Resident memory also holds
    // what the allocator keeps after big passing allocations (the bar's drawing texture, remade
    // as the bar grows): 18 to 35 KB per item measured, bound 64 KB.
    ASSERT_GE(samples.size(), 3u);
    const Sample& from = samples[1];
    const Sample& to = samples.back();
    const long items = std::max(1L, (to.objects - from.objects) + (to.buttons - from.buttons) + (to.notes - from.notes));
    const long contactBytes = 16 * (to.contacts - from.contacts);
    const long rssGrowth = to.rss - from.rss - contactBytes;
    const long heapGrowth = to.heap - from.heap - contactBytes;
    const long heapBoundPerItem = 10 * 1024;
    const long rssBoundPerItem = 64 * 1024;
    std::printf("growth from step %d to %d: %ld kept items, %ld contacts; beyond 16 bytes per contact: "
                "RSS %.1f MB = %ld bytes per item (bound %ld), heap %.1f MB = %ld bytes per item (bound %ld)\n",
                from.step, to.step, items, to.contacts - from.contacts, rssGrowth / 1048576.0, rssGrowth / items,
                rssBoundPerItem, heapGrowth / 1048576.0, heapGrowth / items, heapBoundPerItem);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine and serves malloc itself: resident memory
    // and the allocator's figures say nothing about the game there. This build checks the paths.
    std::printf("memory bounds not checked under AddressSanitizer\n");
#else
    EXPECT_LE(heapGrowth, heapBoundPerItem * items + 2L * 1048576L)
        << "heap grows faster than the objects, buttons, notes and contacts the game keeps";
    EXPECT_LE(rssGrowth, rssBoundPerItem * items + 8L * 1048576L)
        << "resident memory grows faster than the objects, buttons, notes and contacts the game keeps";
#endif
}
