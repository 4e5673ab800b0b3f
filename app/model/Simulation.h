#pragma once
// The survival rule of the population model.

// Survival rate b in a year with the environmental modifier m, in single
// precision: a good year (m > 0) moves b towards 1 as (1 - b) * m + b, a bad
// year (m <= 0) scales it down to (1 + m) * b.
float SurvivalFactor(float b, float m);
