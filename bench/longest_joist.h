#ifndef BENCH_LONGEST_JOIST_H
#define BENCH_LONGEST_JOIST_H

// The longest joist, 18" deep and 30 ft long, with a simple support, the
// standard load, a uniform load of Cd 1.15 and a concentrated load: six
// passes built from the built-in template "J1830".

#include <memory>

#include "joist/brindlast.h"
#include "joist/load_concentrated.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/support_simple.h"

inline std::unique_ptr<brindlast::brindlast> longest_joist() {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("18\"");
  joist->set_span("30'");
  joist->add_support(std::make_unique<brindlast::support_simple>());
  joist->add_load(std::make_unique<brindlast::load_standard>());
  auto snow = std::make_unique<brindlast::load_uniform>();
  snow->set_from("0'");
  snow->set_to("30'");
  snow->set_live_magnitude(20);
  snow->set_cd_text("1.15 Snow Load");
  joist->add_load(std::move(snow));
  auto point = std::make_unique<brindlast::load_concentrated>();
  point->set_position("15'");
  point->set_point(true);
  point->set_live_magnitude(300);
  point->set_dead_magnitude(100);
  joist->add_load(std::move(point));
  return joist;
}

#endif
