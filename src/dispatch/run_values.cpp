/*
 * Builds the run-time value parts (lookup tables, label values, reply tracking and receive
 * dispatch) around one shared run state.
 */
#include "dispatch/run_values.h"

namespace korvix {

// An empty file reader leaves the lookup tables default-built; otherwise the tables read through
// it.
RunValues::RunValues(CKorvixDoc& doc, MessageSink& sink, RunLoopControl& runloop, ObjectActions& actions,
                     ScriptStarter& scripts, LinkServices& link, MillisecondClock& clock,
                     LookupTables::FileReader tables)
    : m_tables(tables ? LookupTables(std::move(tables)) : LookupTables()),
      m_values(doc, m_state, sink, runloop, actions, scripts, m_random, m_tables),
      m_replies(doc, m_state, m_values, link, actions, clock),
      m_dispatcher(doc, m_state, m_values, m_replies, link, runloop, actions, scripts) {}

}  // namespace korvix
