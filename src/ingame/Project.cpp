#include "ingame/Project.h"

bool Project::checkCompletion() const {
    if (isPerpetual) return false;
    for (int r = 0; r < Rux3Consts::CONST_NUM_PARAMS; ++r) {
        if (requiredResources[r] > gatheredResources[r]) return false;
    }
    return true;
}

void Project::applyPriceCoef(double priceCoef) {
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
    if (paramId < 0 || paramId >= Rux3Consts::CONST_NUM_PARAMS) return;
    requiredResources[paramId] = val;
}
