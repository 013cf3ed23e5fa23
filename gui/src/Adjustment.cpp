/*
 * Holds a float value kept between a lower and an upper bound, and emits its change signal only
 * when a setter actually alters the lower bound, the upper bound or the value. Non-finite inputs
 * are ignored or replaced, upper is never allowed below lower, and the value is re-clamped after
 * every change.
 */
#include "gui/Adjustment.h"

#include <algorithm>
#include <cmath>

namespace gui {

Adjustment::Ptr Adjustment::Create(float value, float lower, float upper) {
  return Ptr(new Adjustment(value, lower, upper));
}

// A non-finite lower bound falls back to 0, a non-finite upper to lower, and a non-finite value to
// lower. Example: (5, 10, 2) gives lower 10, upper max(2, 10) = 10 and value 10.
Adjustment::Adjustment(float value, float lower, float upper) : m_value(0.f), m_lower(0.f), m_upper(0.f) {
  if (std::isfinite(lower)) m_lower = lower;
  m_upper = std::isfinite(upper) ? std::max(upper, m_lower) : m_lower;
  m_value = std::isfinite(value) ? std::clamp(value, m_lower, m_upper) : m_lower;
}

void Adjustment::SetLower(float lower) {
  if (!std::isfinite(lower) || lower == m_lower) return;
  m_lower = lower;
  m_upper = std::max(m_upper, m_lower);
  m_value = std::clamp(m_value, m_lower, m_upper);
  Changed();
}

void Adjustment::SetUpper(float upper) {
  if (!std::isfinite(upper) || upper == m_upper) return;
  m_upper = std::max(upper, m_lower);
  m_value = std::clamp(m_value, m_lower, m_upper);
  Changed();
}

void Adjustment::SetValue(float value) {
  if (!std::isfinite(value)) return;
  value = std::clamp(value, m_lower, m_upper);
  // The comparison comes after clamping, so setting 15 when upper is 10 and the value is already
  // 10 emits nothing.
  if (value == m_value) return;
  m_value = value;
  Changed();
}

float Adjustment::GetLower() const { return m_lower; }

float Adjustment::GetUpper() const { return m_upper; }

float Adjustment::GetValue() const { return m_value; }

Signal& Adjustment::GetChangeSignal() { return m_changed; }

void Adjustment::Changed() { m_changed.Emit(); }

}  // namespace gui
