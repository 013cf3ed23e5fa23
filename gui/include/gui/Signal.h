#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace gui {

// A list of handlers called, in connection order, when the signal is emitted.
class Signal {
public:
  template <class C>
  unsigned Connect(void (C::*method)(), C* object) {
    return Connect(std::function<void()>([method, object] { (object->*method)(); }));
  }
  unsigned Connect(std::function<void()> handler);
  void Disconnect(unsigned id);
  void Emit();
  bool IsConnected() const;

private:
  std::vector<std::pair<unsigned, std::function<void()>>> m_handlers;
  unsigned m_nextId = 1;
};

}  // namespace gui
