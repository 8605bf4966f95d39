// Fravo and its test bench Tornelo run the same genetic search with two small
// differences: how the engine keeps track of the best individual, and how segment
// intersections are rounded to pixels. Everything that differs takes this switch.
#pragma once

namespace fravo {

enum class ProgramRules {
    // The best individual is carried over between generations and position 0 of the
    // population is not examined; intersections round halves up (zaokrouhli).
    Fravo,
    // The best fitness ever seen is kept as a record and only a new record counts as an
    // improvement; intersections round halves to even.
    Tornelo,
};

} // namespace fravo
