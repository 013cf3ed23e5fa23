// The editor's commands and its random draws: the table shuffle, "Spawn", "Inventory", "Delete",
// and designs without a base, which both commands refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BarButton.h"
#include "CreateBar.h"
#include "EditorGame.h"
#include "Eventfulness.h"
#include "Glob.h"
#include "NotificationBar.h"
#include "Object.h"
#include "Player.h"
#include "RogueButton.h"
#include "RogueWindow.h"
#include "StreamCapture.h"
#include "World.h"

namespace
{
// Emits the button's left-click signal directly, so its handlers run without a layout pass or a
// mouse position on the screen.
void press(const gui::Button::Ptr& button)
{
    button->GetSignal(gui::Widget::OnLeftClick).Emit();
}

// Component type numbers in the object's stored order, so a comparison checks the order as well as
// the types.
std::vector<int> componentTypes(const Object* o)
{
    std::vector<int> types;
    for (const Component* c : o->components)
        types.push_back(c->type);
    return types;
}

// Label texts of the buttons, in the order the bar holds them.
std::vector<std::string> labels(const std::vector<BarButton*>& buttons)
{
    std::vector<std::string> result;
    for (const BarButton* b : buttons)
        result.push_back(b->button->GetLabel().toAnsiString());
    return result;
}

// What the player can see of the game, and what the world holds, compared field by field.
struct Snapshot
{
    std::vector<std::string> bar;
    std::vector<std::string> notes;
    // One line per world object (owner, name, position, component count, ping strength and alive
    // flag), in the world's order.
    std::vector<std::string> objects;
    int risk;
    std::vector<std::string> grid;
    std::string name;
    bool editorShown;

    // Reads everything through glob and editor(); the spawn test takes one snapshot after each
    // useGame call to compare two games.
    static Snapshot take()
    {
        Snapshot s;
        s.bar = labels(glob->events->createBar->buttons);
        s.notes = labels(glob->events->notificationBar->buttons);
        for (Object* o : glob->world->objects)
        {
            std::ostringstream line;
            line << o->owner << " " << o->name << " " << o->position.x << "," << o->position.y << " "
                 << o->components.size() << " " << o->pingStrength << " " << o->alive;
            s.objects.push_back(line.str());
        }
        s.risk = glob->world->humanPlayer()->risk;
        s.grid = gridPicture();
        s.name = editor()->nameLabel->GetText().toAnsiString();
        // IsLocallyVisible reads the window's own flag, not whether its parents are shown as well.
        s.editorShown = editor()->window->IsLocallyVisible();
        return s;
    }

    // Compares every field, so a refused command must leave the bar, notes, objects, risk, grid,
    // name and editor visibility all as they were.
    bool operator==(const Snapshot& o) const
    {
        return bar == o.bar && notes == o.notes && objects == o.objects && risk == o.risk && grid == o.grid &&
               name == o.name && editorShown == o.editorShown;
    }
};

// gtest finds this through argument-dependent lookup when a Snapshot comparison fails; it prints
// only sizes and scalars, so the differing field is not spelled out.
void PrintTo(const Snapshot& s, std::ostream* os)
{
    *os << "bar " << s.bar.size() << ", notes " << s.notes.size() << ", objects " << s.objects.size()
        << ", risk " << s.risk << ", name \"" << s.name << "\", shown " << s.editorShown;
}
}

// Each seed checks that constructing the window and calling init shuffles the table with the
// generator in a fixed number of draws.
TEST(EditorRandom, ShuffleReplaysItsDraws)
{
    useGame(startGame(3));
    for (unsigned seed : {1u, 42u, 20261214u})
    {
        SCOPED_TRACE(seed);
        srand(seed);
        RogueWindow* w = new RogueWindow();
        w->init(glob->events->createBar);
        // The first draw after init; it must equal the draw that follows the 39 replayed ones, so
        // init used exactly 39.
        int next = rand();

        srand(seed);
        std::vector<int> table(40);
        std::iota(table.begin(), table.end(), 0);
        // Swaps from index 1 upward, each slot k with a slot drawn from 0..k; e.g. for k = 1 a
        // draw of 7 gives 7 % 2 = 1 and leaves the table unchanged.
        for (int k = 1; k <= 39; ++k)
            std::swap(table[k], table[rand() % (k + 1)]);
        EXPECT_EQ(w->randomTable, table);
        EXPECT_EQ(next, rand()) << "the shuffle should make exactly 39 draws";
    }
}

// Two games built from the same seed: one spawns through the editor, the other replays the
// draws by hand (the object's placement, the number, then the hub's world step), and both must
// end in the same state with the generator at the same point.
TEST(EditorSpawn, ReplaysItsDrawsAndPrintsTheName)
{
    // Both games come from seed 5 so their worlds start alike; all spawning happens in played and
    // every hand replay in replayed.
    EditorGame* played = startGame(5);
    EditorGame* replayed = startGame(5);

    struct Case
    {
        std::vector<Placement> design;
        std::vector<int> types;
        std::string name;
        unsigned seed;
    };
    // Each case gives the placements, the expected component types in placement order, the
    // expected name, which leaves out the base symbol, and the seed of the first round.
    std::vector<Case> cases = {
        {{{'@', 0, 0}}, {PlayerBase}, "", 101},
        {{{'@', 0, 0}, {'l', 10, 0}, {'p', 20, 0}}, {PlayerBase, Look, Ping}, "lp", 202},
        {{{'@', 20, 10}, {'R', 0, 0}, {'R', 0, 8}, {'f', 30, 0}}, {PlayerBase, Rock, Rock, Forage}, "RRf", 303},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        useGame(played);
        editor()->show(true);
        placeAll(c.design);
        std::vector<std::string> design = gridPicture();

        // "Spawn" twice on the same design: two objects with their own numbers.
        for (unsigned round = 0; round < 2; ++round)
        {
            // The two rounds use neighbouring seeds, e.g. 202 and 203, so the two spawns of a case
            // draw different numbers.
            unsigned seed = c.seed + round;
            useGame(played);
            // Counts taken before the press give the index of the new object and of its note.
            std::size_t objectsBefore = glob->world->objects.size();
            std::size_t notesBefore = glob->events->notificationBar->buttons.size();
            int riskBefore = glob->world->humanPlayer()->risk;
            std::string printed;
            srand(seed);
            {
                StreamCapture capture(std::cout);
                press(editor()->spawnButton);
                printed = capture.text();
            }
            int playedNext = rand();
            ASSERT_GT(glob->world->objects.size(), objectsBefore);
            // std::next steps to the first object past the earlier count, so the spawned object is
            // expected to be appended after all existing ones.
            Object* spawned = *std::next(glob->world->objects.begin(), objectsBefore);
            Snapshot playedState = Snapshot::take();
            BarButton* note = glob->events->notificationBar->buttons.at(notesBefore);

            EXPECT_EQ(componentTypes(spawned), c.types);
            EXPECT_EQ(spawned->owner, 0);
            EXPECT_EQ(spawned->contacts, glob->world->humanPlayer()->knownObjects);
            EXPECT_EQ(printed, spawned->name + "\n");
            // The note label is "c" followed by the design name, e.g. "clp" for the second case.
            EXPECT_EQ(note->button->GetLabel().toAnsiString(), "c" + c.name);
            EXPECT_EQ(note->noteText, "New object created: " + spawned->name + ".");
            EXPECT_NE(glob->world->humanPlayer()->risk, riskBefore);
            // The editor stays open with its design.
            EXPECT_TRUE(editor()->window->IsLocallyVisible());
            EXPECT_EQ(gridPicture(), design);
            EXPECT_EQ(editor()->rooms.size(), c.types.size());

            useGame(replayed);
            // Reseeding with the same value puts the replay's generator where the played press
            // started.
            srand(seed);
            // Constructing the object makes the placement draw, so its position must equal the
            // spawned one.
            Object* replica = new Object();
            for (int t : c.types)
                replica->components.push_back(new Component(t));
            replica->contacts = glob->world->humanPlayer()->knownObjects;
            // % 999 keeps the number in 0..998; e.g. a draw of 2000 gives 2, and the second case
            // would print "lp2".
            int number = rand() % 999;
            replica->name = c.name + std::to_string(number);
            EXPECT_EQ(spawned->position, replica->position);
            EXPECT_EQ(printed, replica->name + "\n");
            // The hub's step with the replica takes the remaining draws; afterwards both
            // generators must be at the same point.
            glob->events->objectCreated(replica, c.name);
            int replayedNext = rand();
            Snapshot replayedState = Snapshot::take();

            // Bar, grid, name and editor visibility are not compared, since the replayed game's
            // editor never held the design.
            EXPECT_EQ(playedNext, replayedNext);
            EXPECT_EQ(playedState.objects, replayedState.objects);
            EXPECT_EQ(playedState.notes, replayedState.notes);
            EXPECT_EQ(playedState.risk, replayedState.risk);
        }
    }
}

TEST(EditorSave, SavesIntoTheEditedButtonAndAppendsAFreshOne)
{
    useGame(startGame(13));
    CreateBar* bar = glob->events->createBar;
    BarButton* first = bar->buttons.at(0);
    // Opening through a bar button makes it the edited button that the save writes into.
    glob->events->openEditor(first);
    ASSERT_EQ(editor()->editedButton, first);
    placeAll({{'@', 0, 0}, {'l', 10, 2}, {'p', 20, 8}});
    Snapshot before = Snapshot::take();

    std::string printed;
    srand(77);
    {
        StreamCapture capture(std::cout);
        press(editor()->inventoryButton);
        printed = capture.text();
    }
    int next = rand();

    // Two default-constructed objects replay the two placement draws, one for the saved design and
    // one for the fresh marker, so the next draw must match.
    srand(77);
    Object designPlace;
    Object markerPlace;
    EXPECT_EQ(next, rand()) << "a save draws for the design and for one fresh marker";

    ASSERT_EQ(bar->buttons.size(), 2u);
    // The edited button now shows the design name, and a fresh "~new" button is appended after it.
    EXPECT_EQ(labels(bar->buttons), (std::vector<std::string>{"lp", "~new"}));
    Object* saved = first->templateObject;
    EXPECT_EQ(componentTypes(saved), (std::vector<int>{PlayerBase, Look, Ping}));
    EXPECT_EQ(saved->name, "lp");
    EXPECT_EQ(saved->position, designPlace.position);
    EXPECT_EQ(saved->contacts, glob->world->humanPlayer()->knownObjects);
    EXPECT_EQ(first->index, 0);

    BarButton* fresh = bar->buttons[1];
    // The fresh button becomes the edited one, so a following save writes into it.
    EXPECT_EQ(editor()->editedButton, fresh);
    EXPECT_EQ(componentTypes(fresh->templateObject), std::vector<int>{NewMarker});
    EXPECT_EQ(fresh->templateObject->position, markerPlace.position);

    // The editor is cleared and hidden; nothing else happened.
    EXPECT_FALSE(editor()->window->IsLocallyVisible());
    EXPECT_TRUE(editor()->rooms.empty());
    EXPECT_EQ(gridPicture(), padded({}));
    // Clearing keeps the selection, here Ping from the last placement.
    EXPECT_EQ(editor()->selectedType, Ping);
    EXPECT_EQ(printed, "");
    Snapshot after = Snapshot::take();
    // Saving only changes the bar: notes, objects and risk stay as they were.
    EXPECT_EQ(after.notes, before.notes);
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.risk, before.risk);
}

TEST(EditorSave, WithoutAnEditedButtonSavesIntoAnAppendedOne)
{
    useGame(startGame(17));
    CreateBar* bar = glob->events->createBar;
    // Showing the editor directly, not through openEditor, leaves no edited button.
    editor()->show(true);
    ASSERT_EQ(editor()->editedButton, nullptr);
    placeAll({{'@', 0, 0}});

    srand(5);
    press(editor()->inventoryButton);
    int next = rand();

    // Three placement draws are replayed: the design, the marker of the button appended to hold
    // it, and the fresh marker; the middle object only advances the generator, as that button's
    // template ends up holding the design.
    srand(5);
    Object designPlace;
    Object usedMarker;
    Object freshMarker;
    EXPECT_EQ(next, rand());

    // The start-up "~new", the base-only design (an empty label), and the fresh "~new".
    EXPECT_EQ(labels(bar->buttons), (std::vector<std::string>{"~new", "", "~new"}));
    EXPECT_EQ(componentTypes(bar->buttons[1]->templateObject), std::vector<int>{PlayerBase});
    EXPECT_EQ(bar->buttons[1]->templateObject->position, designPlace.position);
    EXPECT_EQ(bar->buttons[2]->templateObject->position, freshMarker.position);
    EXPECT_EQ(editor()->editedButton, bar->buttons[2]);
}

TEST(EditorRefused, DesignsWithoutBaseChangeNothingButTheGenerator)
{
    useGame(startGame(19));
    glob->events->openEditor(glob->events->createBar->buttons.at(0));

    struct Case
    {
        const char* what;
        bool removeBase;
    };
    // Each design is tried with both commands; neither may change any part of the snapshot.
    for (Case c : {Case{"empty design", false}, Case{"design whose base was removed", true}})
    {
        for (bool spawn : {true, false})
        {
            SCOPED_TRACE(std::string(c.what) + (spawn ? ", Spawn" : ", Inventory"));
            // show(true) clears the design at the start of each pass, so passes do not build on
            // each other.
            editor()->show(true);
            if (c.removeBase)
            {
                placeAll({{'@', 0, 0}, {'l', 10, 2}});
                // Right-clicking a cell of the base removes it and leaves only the look room:
                // rooms, but no base.
                rightClickGrid(0, 0);
                ASSERT_EQ(editor()->rooms.size(), 1u);
            }
            BarButton* edited = editor()->editedButton;
            Snapshot before = Snapshot::take();

            std::string printed;
            srand(31);
            {
                StreamCapture capture(std::cout);
                press(spawn ? editor()->spawnButton : editor()->inventoryButton);
                printed = capture.text();
            }
            int next = rand();

            // One object construction replays the single draw that a refused command still makes.
            srand(31);
            Object refusedPlace;
            EXPECT_EQ(next, rand()) << "only the refused object's placement draws";
            EXPECT_EQ(Snapshot::take(), before);
            EXPECT_EQ(printed, "");
            // The edited button is untouched, so a later save still targets it.
            EXPECT_EQ(editor()->editedButton, edited);
            EXPECT_EQ(editor()->rooms.size(), c.removeBase ? 1u : 0u);
        }
    }
}

TEST(EditorDelete, ClearsAndHidesWithoutDrawing)
{
    useGame(startGame(23));
    BarButton* first = glob->events->createBar->buttons.at(0);
    for (bool withDesign : {true, false})
    {
        SCOPED_TRACE(withDesign);
        glob->events->openEditor(first);
        if (withDesign)
            placeAll({{'@', 0, 0}, {'R', 10, 2}});
        Snapshot before = Snapshot::take();

        // Reseeding after the press and comparing first draws shows Delete takes nothing from the
        // generator.
        srand(41);
        press(editor()->deleteButton);
        int next = rand();
        srand(41);
        EXPECT_EQ(next, rand());

        Snapshot after = Snapshot::take();
        EXPECT_FALSE(after.editorShown);
        EXPECT_TRUE(editor()->rooms.empty());
        EXPECT_EQ(after.grid, padded({}));
        EXPECT_EQ(after.name, "");
        EXPECT_EQ(after.bar, before.bar);
        EXPECT_EQ(after.objects, before.objects);
        // Delete hides the editor but keeps the edited button.
        EXPECT_EQ(editor()->editedButton, first);
        // The selection survives from the last placement, 'R'; the pass without a design inherits
        // it from the first pass.
        EXPECT_EQ(editor()->selectedType, Rock);
    }
}

TEST(EditorInventory, RebuiltFromTheKnownTypesOnEveryClear)
{
    useGame(startGame(29));
    glob->events->openEditor(glob->events->createBar->buttons.at(0));
    // Snoop is appended after the editor is already open, to see when the inventory picks it up.
    glob->world->humanPlayer()->knownTypes.push_back(Snoop);
    auto symbols = [] {
        std::string s;
        for (RogueButton* cell : editor()->inventoryCells)
            s += cell->symbol;
        return s;
    };
    // A type found while the editor is open shows only from the next clear on.
    EXPECT_EQ(symbols(), "@lRpf");
    press(editor()->deleteButton);
    EXPECT_EQ(symbols(), "@lRpfs");
    // Six children, not eleven, so the box is rebuilt on each clear rather than appended to.
    EXPECT_EQ(editor()->inventoryBox->GetChildren().size(), 6u);
    glob->events->openEditor(glob->events->createBar->buttons.at(0));
    // The new 's' cell selects Snoop just as the starting cells select their types.
    ASSERT_TRUE(selectSymbol('s'));
    EXPECT_EQ(editor()->selectedType, Snoop);
}
