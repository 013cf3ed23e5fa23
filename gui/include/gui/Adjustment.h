#pragma once

#include <memory>

#include "gui/Signal.h"

namespace gui {

// A value within [lower, upper], e.g. a scroll position.
class Adjustment {
public:
  using Ptr = std::shared_ptr<Adjustment>;

  static Ptr Create(float value = 0.f, float lower = 0.f, float upper = 0.f);

  void SetLower(float lower);
  void SetUpper(float upper);
  void SetValue(float value);  // clamped into [lower, upper]
  float GetLower() const;
  float GetUpper() const;
  float GetValue() const;

  // Emitted whenever the value or a bound changes.
  Signal& GetChangeSignal();

protected:
  Adjustment(float value, float lower, float upper);

private:
  void Changed();

  float m_value;
  float m_lower;
  float m_upper;
  Signal m_changed;
};

}  // namespace gui
