"""What the scene survey knows of the glyphs that things are drawn from: how large each thing is in life, and which
show writing that a mirror would turn backwards."""

# The longest side of each thing in life, in centimetres, roughly: things of one number stand beside each other at
# about one size, and a thing drawn at twice the size of its neighbours' life sizes, or more, looks out of scale.
_BY_SIZE = {
    2: "coin ring game_die paperclip pushpin round_pushpin gem_stone peanuts beetle cockroach lady_beetle ant fly "
       "honeybee mosquito cricket",
    5: "egg chestnut black_chess_pawn nazar_amulet military_medal rosette mushroom jigsaw_puzzle_piece nut_and_bolt "
       "lock open_lock garlic hook link_symbol spider snail worm bookmark",
    9: "old_key lemon tangerine onion potato tomato red_apple pear hot_pepper salt_shaker mouse hamsa magnet "
       "prayer_beads pouch spool_of_thread ball_of_yarn label watch compass electric_light_bulb sponge cheese_wedge "
       "scorpion baby_chick petri_dish lower_left_crayon peach cherries strawberry kiwifruit",
    15: "spoon teacup_without_handle hot_beverage eyeglasses hourglass black_scissors feather pencil test_tube "
        "tumbler_glass wine_glass beer_mug jar bone alarm_clock camera crystal_ball bell bowl_with_spoon carrot "
        "grapes poultry_leg cut_of_meat meat_on_bone pretzel diya_lamp lizard baby_bottle lotion_bottle canned_food "
        "honey_pot electric_torch screwdriver magic_wand straight_ruler triangular_ruler lower_left_paintbrush memo "
        "envelope playing_card_black_joker flower_playing_cards videocassette bacon yo__yo socks gloves rat bat owl "
        "dove_of_peace parrot duck rabbit hiking_boot wilted_flower rose",
    25: "skull teapot mantelpiece_clock closed_book blue_book green_book orange_book notebook ledger open_book "
        "calendar clipboard scroll bottle_with_popping_cork ear_of_maize bread cooking pie melon hammer wrench "
        "dagger_knife hocho fork_and_knife funeral_urn amphora potted_plant seedling cactus bouquet nesting_dolls "
        "japanese_dolls teddy_bear trophy top_hat womans_hat billed_cap crown purse handbag shield telescope "
        "microscope alembic radio black_telephone postal_horn trumpet abacus wrapped_present jack__o__lantern moyai "
        "scales newspaper rolled__up_newspaper file_folder card_file_box books musical_score artist_palette necktie "
        "scarf mirror earth_globe_americas earth_globe_asia__australia earth_globe_europe__africa "
        "globe_with_meridians soccer_ball baseball roller_skate basket herb steam_locomotive rocket sailboat "
        "carousel_horse toolbox money_bag womans_boots",
    40: "bucket wastebasket package shopping_bags briefcase cat school_satchel drum_with_drumsticks",
    60: "violin banjo baguette_bread luggage axe carpentry_saw hammer_and_pick broom dog chains placard world_map "
        "t__shirt womans_clothes fire_extinguisher anchor sled bow_and_arrow crossed_swords kite wood",
    100: "coat dress jeans kimono chair closed_umbrella oil_drum",
    120: "basketball_and_hoop",
    200: "ladder",
}
SIZES = {glyph: size for size, glyphs in _BY_SIZE.items() for glyph in glyphs.split()}

# Things whose pictures show letters, numbers or signs, which a mirrored copy shows backwards. The newspapers and the
# spiral pad show only lines and a grid, which look alike either way round.
WRITING = {"calendar", "tear__off_calendar", "money_bag", "musical_score"}
