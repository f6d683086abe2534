#ifndef VEX_BCB_HOURGLASSTASK_H
#define VEX_BCB_HOURGLASSTASK_H

// Scope guard: shows the busy cursor over the whole application for its
// life. Tasks nest: the cursor that showed before the outermost one returns
// when it ends, also when the scope is left by an exception. Needs the
// application object.

namespace vex_bcb {

class HourGlassTask {
 public:
  HourGlassTask();
  ~HourGlassTask();
  HourGlassTask(const HourGlassTask&) = delete;
  HourGlassTask& operator=(const HourGlassTask&) = delete;
};

}  // namespace vex_bcb

#endif
