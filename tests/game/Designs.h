#ifndef GAME_TESTS_DESIGNS_H
#define GAME_TESTS_DESIGNS_H

#include <string>
#include <vector>

#include "BarButton.h"
#include "CreateBar.h"
#include "Object.h"

// Saves a design into the template bar the way the editor does: the "~new" button at the end
// takes the design and its name, and a fresh "~new" button is appended.
inline BarButton* addDesign(CreateBar* bar, const std::string& name, const std::vector<int>& types)
{
    Object* o = new Object();
    for (int t : types)
        o->components.push_back(new Component(t));
    o->name = name;
    BarButton* b = bar->buttons.back();
    b->templateObject = o;
    b->button->SetLabel(name);
    bar->addNewButton();
    return b;
}

#endif
