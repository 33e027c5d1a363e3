#pragma once

// Static geometry helpers of the rules and the map input; never instantiated.
class Routines {
public:
    Routines() = delete;

    // Steps between two cells given by their skewed coordinates; the column wrap is ignored.
    static int findAffinDistance(int x1, int y1, int x2, int y2);

    static double calcDistBetweenPoints(double x1, double y1, double x2, double y2);

    // Direction from the second point to the first, -pi..pi.
    static double calcAngleBetweenPoints(double x1, double y1, double x2, double y2);

    // The smaller turn, 0..pi, between two directions that differ by phi.
    static double angleAbs(double phi);
};
