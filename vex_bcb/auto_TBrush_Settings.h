#ifndef VEX_BCB_AUTO_TBRUSH_SETTINGS_H
#define VEX_BCB_AUTO_TBRUSH_SETTINGS_H

// Scope guard: keeps a copy of the brush's settings and puts them back when
// the scope is left, also by an exception.

#include "vcl/Graphics.h"

namespace vex_bcb {

class auto_TBrush_Settings {
 public:
  explicit auto_TBrush_Settings(TBrush* brush) : m_brush(brush), m_saved(*brush) {}
  ~auto_TBrush_Settings() { *m_brush = m_saved; }
  auto_TBrush_Settings(const auto_TBrush_Settings&) = delete;
  auto_TBrush_Settings& operator=(const auto_TBrush_Settings&) = delete;

 private:
  TBrush* m_brush;
  TBrush m_saved;
};

}  // namespace vex_bcb

#endif
