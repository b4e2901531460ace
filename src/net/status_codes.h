#pragma once

namespace dovra {

// Whether a request could be queued.
enum class CommunicationBiginStatus {
  OK,
  NoConnect,
  NoInitialize,
  Other,  // the sender refused its input
};

// How an exchange ended.
enum class CommunicationStatus {
  OK,
  TimeoutError,
  WWWError,  // a transport error, or an HTTP status other than 200
  NoContentTypeError,
  NoContentJasonError,
  NoIvError,
  SessionError,
  Error,  // the server refused the call
  Wait,   // not ended yet, or ended by a directive of the server
};

// The server's directive in the response header "error".
enum class ResponseHeaderError {
  OK,
  ParameterError,
  DatabaseError,
  UnknownUserError,
  McryptError,
  LastActivityError,
  SessionTimeoutError,
  Maintenance,
  DuplicateLoginError,
  MaintenanceLoginError,
  FrontMaintenanceID = 105,
};

}  // namespace dovra
