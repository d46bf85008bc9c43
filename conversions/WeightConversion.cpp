#include "conversions/WeightConversion.h"

#include "conversions/WeightUnits.h"
#include "conversions/Worlds.h"

namespace conv {

WeightState convertGravity(const WeightState& previous, const WeightRequest& request)
{
    WeightState next = previous;

    if (const WeightUnit* unit = findWeightUnit(request.amountUnit))
        next.internalMassKg = unit->kilogramsPerUnit ? request.amount * *unit->kilogramsPerUnit : request.amount;

    if (const World* world = findWorld(request.world))
        next.calcValue = world->gravityFactor ? next.internalMassKg * *world->gravityFactor : next.internalMassKg;

    if (const WeightUnit* unit = findWeightUnit(request.answerUnit)) {
        if (unit->kilogramsPerUnit)
            next.calcValue = next.calcValue / *unit->kilogramsPerUnit;
    }

    return next;
}

} // namespace conv
