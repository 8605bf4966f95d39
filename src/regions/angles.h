// Bringing direction angles into their range the way the region geometry expects.
#pragma once

namespace fravo {

// x brought into [0, perioda) as repeated addition or subtraction of perioda would
// bring it, with the comparisons made in extended precision (so an angle equal to
// the double nearest π stays below π). Bounded work for any magnitude; a value that
// is not finite comes back unchanged.
double doIntervalu(double x, long double perioda);

// Into [0, π) and into [0, π/2).
double doPi(double x);
double doPulPi(double x);

} // namespace fravo
