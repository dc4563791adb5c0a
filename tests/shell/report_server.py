"""Takes two crash reports on the loopback address: refuses the first and prints the second's fields."""

import email
import email.policy
import http.server


class Handler(http.server.BaseHTTPRequestHandler):
    statuses = [404, 200]

    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        status = self.statuses.pop(0)
        if status == 200:
            head = f"Content-Type: {self.headers['Content-Type']}\r\n\r\n".encode()
            form = email.message_from_bytes(head + body, policy=email.policy.HTTP)
            print(self.path, len(form.defects))
            for part in form.iter_parts():
                print(part.get_param("name", header="Content-Disposition"), part.get_payload(decode=True))
        self.send_response(status)
        self.end_headers()

    def log_message(self, *arguments):
        pass


with http.server.HTTPServer(("127.0.0.1", 0), Handler) as server:
    server.timeout = 30
    print(server.server_port, flush=True)
    server.handle_request()
    server.handle_request()
