#ifndef STDPLUS_PI_H
#define STDPLUS_PI_H

namespace stdplus {

// pi as the double nearest to it (3.141592653589793), held in a long double.
inline constexpr long double pi = static_cast<long double>(3.141592653589793);

}  // namespace stdplus

#endif
