#include "gui/Signal.h"

#include <algorithm>

namespace gui {

unsigned Signal::Connect(std::function<void()> handler) {
  const unsigned id = m_nextId++;
  m_handlers.emplace_back(id, std::move(handler));
  return id;
}

void Signal::Disconnect(unsigned id) {
  m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                  [id](const auto& entry) { return entry.first == id; }),
                   m_handlers.end());
}

void Signal::Emit() {
  // A handler may connect or disconnect handlers (or destroy the widget): call a copy.
  if (m_handlers.empty()) return;
  const auto handlers = m_handlers;
  for (const auto& entry : handlers) {
    if (entry.second) entry.second();
  }
}

bool Signal::IsConnected() const { return !m_handlers.empty(); }

}  // namespace gui
