"""Draws and synthesises the data of the sample game and the gallery. Every run gives the same bytes."""
