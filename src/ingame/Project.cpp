/*
 * Compares and adjusts a project's needed and gathered resources, two arrays indexed by the same
 * resource number. Completion and the two bit masks are worked out afresh from them on each call,
 * so nothing has to be kept in step.
 */
#include "ingame/Project.h"

bool Project::checkCompletion() const {
    if (isPerpetual) return false;
    for (int r = 0; r < Rux3Consts::CONST_NUM_PARAMS; ++r) {
        if (requiredResources[r] > gatheredResources[r]) return false;
    }
    return true;
}

std::uint32_t Project::resourcesWanted4Planning() const {
    std::uint32_t bits = 0;
    for (int r = 0; r < Rux3Consts::CONST_NUM_PARAMS; ++r) {
        // Bit r stands for resource r: shortages in 0 and 2 give 1 + 4 = 5.
        if (gatheredResources[r] < requiredResources[r]) bits |= std::uint32_t{1} << r;
    }
    return bits;
}

std::uint32_t Project::resourcesWanted4Spending() const {
    std::uint32_t bits = 0;
    for (int r = 0; r < Rux3Consts::CONST_NUM_PARAMS; ++r) {
        // The negated test also sets the bit when the difference is NaN, which the comparison in
        // resourcesWanted4Planning does not.
        if (!(requiredResources[r] - gatheredResources[r] <= 0)) bits |= std::uint32_t{1} << r;
    }
    return bits;
}

void Project::applyPriceCoef(double priceCoef) {
    // Scales in place, so calls compound: 1.5 applied twice makes 2.25.
    for (double& v : requiredResources) v *= priceCoef;
}

void Project::clearGatheredResources() {
    gatheredResources.fill(0);
}

double Project::getTotalGatheredResources() const {
    double sum = 0;
    for (double v : gatheredResources) sum += v;
    return sum;
}

double Project::getTotalRequiredResources() const {
    double sum = 0;
    for (double v : requiredResources) sum += v;
    return sum;
}

void Project::setRequiredResourceValue(int paramId, double val) {
    // An id out of range is ignored without notice.
    if (paramId < 0 || paramId >= Rux3Consts::CONST_NUM_PARAMS) return;
    requiredResources[paramId] = val;
}
