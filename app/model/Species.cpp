/*
 * Builds a cycle record that takes over the unit text and the results.
 */
#include "app/model/Species.h"

#include <utility>

TCycleresults::TCycleresults(String aCycleunit, int32_t aCyclevalue, std::unique_ptr<TResults> aResults)
    : FCycleunit(std::move(aCycleunit)), FCyclevalue(aCyclevalue), FResults(std::move(aResults)) {}
