/*
 * Builds the run-mode parts once the Run-Loop's values and link exist, handing each part the ones
 * made before it.
 */
#include "runmode/run_mode_parts.h"

namespace korvix {

// Members start in their header declaration order, and later ones take earlier ones (link
// services, PI-Controllers, executors, controls) by reference, so that order must stay.
RunModeParts::RunModeParts(CKorvixDoc& doc, ViewRuntime& runtime, RunModeSurroundings around)
    : m_outside(around.outside),
      m_linkservices(runtime.Link()),
      m_picontrollers(doc, runtime.Values(), m_linkservices, runtime, around.clock),
      m_executors(doc, runtime.Values(), m_linkservices, around.clock, around.sink, runtime,
                  RunServices{around.window, runtime, m_picontrollers}, m_outside),
      m_controls(doc, around.view, around.geometry, runtime.Values(), m_executors,
                 RunServices{around.window, runtime, m_picontrollers}, m_picontrollers, around.clock, around.inputs),
      m_controlstart(doc, m_linkservices, runtime.Values(), around.sink),
      m_scripts(m_executors, m_controls, m_controlstart, m_picontrollers) {}

}  // namespace korvix
