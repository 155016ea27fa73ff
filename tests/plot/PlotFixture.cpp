/*
 * Defines ProbeCurve's class record, through which a track creates probes by name.
 */
#include "PlotFixture.h"

const char* const ProbeCurve::classProbeCurve = "ProbeCurve";
CVDClassInfo ProbeCurve::sProbeInfo(ProbeCurve::classProbeCurve, &ProbeCurve::CreateObject,
                                    &ProbeCurve::GetBaseClass);
