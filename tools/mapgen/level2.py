from canvas import Canvas
def build():
    cv = Canvas(144, 303)
    return cv
