// replaced by the backend server
